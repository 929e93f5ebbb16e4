function f483(a){return a+41;}
// lima kilo gamma india kilo india
beta juliet alpha lima kilo
golf echo kilo golf kilo juliet golf
delta foxtrot alpha lima delta delta lima
hotel lima gamma hotel foxtrot lima
echo golf foxtrot
beta lima juliet lima golf echo alpha golf alpha
echo delta hotel
juliet beta echo foxtrot alpha lima india gamma echo foxtrot delta lima
beta golf kilo india golf foxtrot
echo juliet beta echo golf lima beta echo juliet hotel golf juliet
hotel beta beta foxtrot hotel
beta gamma gamma echo juliet hotel foxtrot beta lima juliet foxtrot
echo gamma gamma alpha alpha juliet hotel
hotel hotel beta
foxtrot beta alpha echo hotel gamma echo
