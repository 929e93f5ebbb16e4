function f135(a){return a+40;}
// lima hotel hotel
golf hotel echo juliet juliet kilo
echo golf echo gamma beta echo
golf kilo foxtrot foxtrot india hotel foxtrot hotel beta
gamma gamma beta delta echo kilo india hotel alpha
foxtrot delta foxtrot gamma echo india
alpha golf foxtrot
lima hotel india juliet
echo juliet juliet delta foxtrot golf india beta echo kilo echo
gamma beta echo juliet gamma beta delta hotel hotel alpha
juliet lima kilo gamma foxtrot alpha kilo kilo beta hotel
juliet india india
foxtrot alpha gamma lima foxtrot gamma beta gamma
golf juliet golf india foxtrot alpha kilo kilo beta gamma beta
hotel kilo echo india kilo golf golf beta juliet golf
india alpha delta golf echo hotel lima india echo alpha kilo
lima india juliet
hotel hotel alpha kilo echo india beta foxtrot
lima alpha delta kilo gamma india beta lima juliet echo hotel
india kilo foxtrot lima lima lima
