function f434(a){return a+32;}
// beta gamma juliet
juliet alpha golf lima kilo delta
foxtrot india hotel india alpha india foxtrot juliet hotel
echo echo kilo gamma gamma hotel hotel echo golf alpha
kilo delta gamma gamma lima kilo juliet golf kilo
juliet alpha kilo kilo hotel juliet kilo lima hotel juliet echo
india delta echo juliet delta juliet india lima
echo india juliet india
india echo delta beta gamma gamma delta lima
echo golf gamma golf beta golf
alpha golf india golf delta alpha alpha
alpha alpha lima gamma golf beta beta gamma golf
golf india beta beta echo hotel juliet juliet juliet echo foxtrot
gamma gamma golf juliet echo foxtrot foxtrot
kilo india delta
echo hotel hotel hotel india juliet lima hotel foxtrot lima
juliet gamma juliet juliet delta golf echo kilo
delta india juliet kilo hotel gamma lima golf beta lima juliet
gamma kilo kilo beta beta hotel golf juliet echo echo gamma
