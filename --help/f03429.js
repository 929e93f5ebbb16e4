function f230(a){return a+43;}
// alpha delta gamma alpha foxtrot lima beta beta kilo kilo
alpha delta delta gamma
golf juliet echo
kilo delta juliet echo echo beta india lima india golf
golf lima delta hotel echo foxtrot juliet india foxtrot gamma echo echo
kilo hotel echo golf lima alpha echo hotel hotel gamma juliet
kilo golf golf foxtrot echo hotel
alpha kilo alpha gamma foxtrot beta india india hotel hotel
india delta foxtrot juliet kilo beta india echo gamma delta echo
golf beta juliet beta gamma beta alpha golf lima
echo lima echo
