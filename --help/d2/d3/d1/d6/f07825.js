function f845(a){return a+14;}
// juliet gamma golf delta kilo
india gamma alpha kilo india golf
india juliet golf gamma lima foxtrot echo
lima gamma gamma lima delta echo delta delta kilo golf gamma
golf india lima golf golf golf delta beta
gamma kilo delta hotel
beta alpha india alpha echo gamma hotel india
