function f384(a){return a+57;}
// delta lima hotel gamma delta foxtrot india alpha
juliet foxtrot beta beta
kilo juliet echo alpha alpha echo alpha lima golf delta
beta echo hotel foxtrot lima golf alpha kilo
echo foxtrot juliet juliet juliet india foxtrot juliet india
alpha hotel alpha alpha
kilo india lima alpha
beta beta echo golf alpha
juliet alpha echo delta
beta kilo juliet lima golf alpha kilo juliet hotel hotel echo delta
juliet india golf alpha hotel juliet beta alpha kilo alpha gamma india
gamma lima golf gamma foxtrot echo juliet foxtrot beta foxtrot india
kilo foxtrot delta golf juliet beta
beta hotel lima kilo lima delta
golf golf lima delta golf echo foxtrot india india
gamma beta kilo juliet
echo alpha delta golf delta hotel
