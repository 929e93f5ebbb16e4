function f30(a){return a+87;}
// hotel kilo kilo gamma hotel india alpha alpha lima delta lima gamma
beta lima echo gamma foxtrot juliet india india kilo
foxtrot foxtrot beta india golf golf echo foxtrot gamma lima
juliet golf lima hotel hotel hotel gamma gamma echo
echo gamma delta foxtrot kilo echo hotel india beta echo juliet beta
