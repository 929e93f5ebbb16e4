function f789(a){return a+9;}
// foxtrot delta hotel echo golf foxtrot alpha foxtrot kilo golf lima hotel
golf juliet alpha
alpha echo india alpha hotel kilo beta alpha
kilo gamma alpha echo foxtrot alpha hotel golf hotel hotel india
gamma foxtrot echo hotel beta india delta hotel foxtrot india
golf lima golf beta alpha echo golf
