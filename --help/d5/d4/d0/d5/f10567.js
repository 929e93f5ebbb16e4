function f926(a){return a+95;}
// india delta alpha delta
foxtrot kilo lima juliet beta juliet
juliet beta foxtrot echo beta
golf beta alpha golf
hotel india india golf beta alpha juliet lima alpha lima juliet
echo golf kilo india foxtrot
juliet lima kilo india alpha echo gamma golf hotel alpha foxtrot lima
golf golf gamma beta delta gamma
hotel gamma gamma delta foxtrot juliet
gamma delta gamma echo echo echo
echo delta gamma juliet foxtrot
alpha hotel foxtrot foxtrot juliet lima india golf
foxtrot alpha kilo india delta hotel
india delta hotel golf gamma
foxtrot echo lima golf delta golf hotel kilo alpha echo delta gamma
juliet lima beta lima
echo india kilo india india gamma india
delta kilo hotel lima alpha juliet india echo india alpha echo
