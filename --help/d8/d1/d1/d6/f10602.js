function f739(a){return a+69;}
// india foxtrot india alpha foxtrot gamma hotel
kilo kilo india hotel
juliet kilo alpha echo juliet beta juliet golf foxtrot gamma
delta delta foxtrot golf foxtrot alpha hotel foxtrot foxtrot
delta golf kilo juliet echo foxtrot hotel golf delta alpha hotel
alpha beta hotel beta juliet echo golf juliet hotel kilo echo hotel
delta hotel alpha hotel lima juliet
hotel juliet alpha kilo
echo echo gamma beta beta delta
beta lima lima india juliet india delta hotel alpha foxtrot juliet golf
golf juliet india beta india delta hotel alpha juliet alpha foxtrot
juliet echo kilo india delta lima
echo juliet alpha hotel echo hotel kilo foxtrot alpha delta juliet echo
alpha hotel kilo delta
hotel gamma india juliet alpha kilo lima foxtrot
