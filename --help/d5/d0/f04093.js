function f791(a){return a+53;}
// foxtrot kilo delta kilo kilo delta delta golf lima golf kilo gamma
hotel hotel juliet foxtrot alpha beta india india delta foxtrot lima
delta gamma golf golf juliet foxtrot delta india hotel
kilo hotel lima beta lima juliet beta
kilo foxtrot hotel juliet hotel beta kilo kilo echo hotel
alpha delta kilo delta gamma beta
echo alpha delta beta gamma alpha echo kilo gamma lima delta
juliet lima delta
gamma hotel beta lima india alpha delta foxtrot
alpha gamma lima india foxtrot hotel beta alpha golf
alpha golf foxtrot
