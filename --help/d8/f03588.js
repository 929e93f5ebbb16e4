function f418(a){return a+54;}
// beta lima alpha india delta india gamma echo echo echo golf
lima beta juliet alpha india juliet
alpha echo golf
india golf kilo foxtrot delta
gamma gamma beta lima echo india lima alpha kilo
beta juliet hotel
juliet gamma foxtrot echo delta gamma beta kilo delta hotel echo gamma
delta golf beta lima
india delta echo
hotel foxtrot kilo juliet gamma gamma delta lima delta
beta echo juliet gamma delta hotel gamma lima beta echo gamma
beta gamma alpha
delta hotel beta golf lima india delta lima delta lima kilo delta
gamma alpha delta foxtrot gamma juliet beta golf hotel
echo lima india beta echo delta kilo hotel
juliet beta golf echo hotel foxtrot gamma
hotel hotel beta juliet echo alpha
juliet kilo kilo hotel echo beta india kilo juliet
beta juliet delta alpha golf
lima kilo hotel gamma golf
