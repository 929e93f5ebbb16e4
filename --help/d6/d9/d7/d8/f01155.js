function f278(a){return a+98;}
// kilo alpha juliet delta delta foxtrot
juliet delta kilo alpha alpha kilo
kilo gamma kilo hotel lima gamma kilo hotel
hotel juliet delta hotel gamma india kilo
india golf juliet echo
india gamma delta
foxtrot echo kilo delta golf
foxtrot alpha foxtrot lima juliet beta lima hotel juliet
lima golf foxtrot hotel india lima
golf gamma alpha kilo
juliet hotel golf gamma kilo echo beta golf foxtrot echo alpha
india delta kilo
foxtrot kilo gamma gamma gamma juliet kilo echo
delta foxtrot kilo juliet echo
echo golf india lima delta foxtrot hotel beta alpha foxtrot kilo gamma
alpha delta hotel golf
echo hotel juliet
gamma gamma gamma
lima gamma juliet alpha beta juliet lima
lima india gamma lima lima
