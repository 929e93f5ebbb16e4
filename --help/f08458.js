function f751(a){return a+38;}
// echo beta alpha hotel echo kilo alpha golf juliet
golf foxtrot hotel
echo hotel golf delta hotel
echo alpha echo alpha delta beta india beta golf echo golf echo
kilo alpha juliet
beta beta hotel foxtrot india juliet foxtrot alpha lima hotel
lima india lima golf lima juliet
hotel kilo echo gamma foxtrot hotel gamma
gamma kilo golf delta hotel alpha beta golf india delta foxtrot kilo
kilo india delta alpha hotel foxtrot
echo echo juliet golf beta echo gamma foxtrot
golf kilo india kilo hotel beta foxtrot hotel foxtrot alpha golf
delta foxtrot lima alpha india juliet lima juliet echo golf alpha foxtrot
delta delta foxtrot golf india golf beta juliet
alpha alpha juliet juliet india india
foxtrot india alpha kilo india lima golf echo beta alpha alpha hotel
