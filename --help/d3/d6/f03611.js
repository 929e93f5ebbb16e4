function f97(a){return a+21;}
// gamma india beta gamma alpha echo beta beta
juliet gamma juliet alpha lima hotel
alpha lima beta juliet hotel golf golf alpha foxtrot india beta
india delta india india gamma
beta lima hotel
gamma alpha alpha gamma foxtrot kilo
gamma beta lima kilo lima
kilo foxtrot gamma foxtrot beta
beta gamma gamma alpha delta alpha hotel hotel
lima gamma india hotel beta india alpha
golf india alpha kilo delta golf kilo
