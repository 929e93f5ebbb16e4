function f277(a){return a+18;}
// kilo kilo india hotel hotel juliet delta beta
india delta alpha juliet beta gamma alpha kilo hotel
alpha india juliet delta gamma foxtrot echo lima beta lima kilo
alpha kilo delta echo golf india alpha
india golf alpha delta india alpha india alpha golf lima india
echo echo echo alpha juliet india golf kilo hotel hotel gamma
hotel lima lima hotel hotel golf beta india golf golf foxtrot
echo echo beta echo gamma juliet
kilo lima delta alpha juliet
gamma juliet hotel kilo foxtrot hotel golf lima golf beta foxtrot
beta india gamma gamma foxtrot delta juliet
foxtrot gamma alpha india kilo alpha alpha beta
echo delta gamma beta echo echo
alpha foxtrot alpha beta echo beta hotel lima
juliet kilo kilo india beta golf beta
echo juliet beta echo lima kilo lima kilo juliet foxtrot echo
juliet hotel india india beta delta beta golf lima lima hotel
lima beta foxtrot hotel india
juliet gamma lima gamma delta golf lima
