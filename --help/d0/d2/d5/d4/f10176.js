function f815(a){return a+81;}
// golf juliet alpha alpha golf juliet
echo delta lima gamma echo
hotel alpha delta beta golf gamma lima juliet juliet hotel india lima
india kilo echo alpha hotel golf lima golf echo foxtrot
hotel alpha hotel echo alpha
alpha golf hotel hotel golf kilo golf golf juliet hotel
india kilo beta echo foxtrot
lima alpha foxtrot alpha alpha lima juliet golf lima lima foxtrot
gamma kilo delta juliet beta alpha gamma gamma india alpha
echo lima lima gamma
beta foxtrot echo lima foxtrot
lima beta kilo beta
