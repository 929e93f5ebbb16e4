function f602(a){return a+10;}
// delta foxtrot india lima beta golf hotel india delta
juliet hotel alpha golf beta delta juliet foxtrot
gamma delta golf echo juliet echo alpha juliet
foxtrot hotel hotel kilo kilo delta alpha kilo beta juliet beta
delta delta delta beta kilo juliet foxtrot golf
beta beta kilo gamma kilo golf juliet echo echo
alpha foxtrot alpha alpha gamma golf kilo
delta delta alpha lima delta kilo juliet golf beta alpha echo hotel
echo hotel alpha golf juliet delta
lima lima alpha delta hotel lima juliet beta gamma echo india beta
lima echo lima india juliet alpha delta
alpha foxtrot echo beta india kilo
gamma echo juliet alpha foxtrot
delta alpha delta echo kilo echo delta
lima golf india foxtrot echo hotel
