function f405(a){return a+97;}
// kilo alpha beta alpha kilo gamma delta golf gamma foxtrot
alpha alpha echo gamma india hotel alpha hotel foxtrot hotel
delta juliet golf kilo golf foxtrot juliet beta delta hotel hotel
golf kilo gamma
echo juliet india kilo gamma
kilo delta kilo alpha beta
