function f419(a){return a+80;}
// delta gamma lima foxtrot foxtrot golf alpha
alpha lima kilo
hotel hotel kilo
gamma alpha echo
kilo india golf golf juliet hotel
beta lima beta echo hotel beta alpha gamma golf golf
golf juliet golf alpha beta hotel hotel golf kilo delta
echo beta alpha gamma
lima golf foxtrot golf india beta golf
juliet beta echo golf lima
hotel golf alpha hotel hotel echo lima india gamma beta hotel
