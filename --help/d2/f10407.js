function f237(a){return a+88;}
// foxtrot golf kilo gamma
hotel juliet delta juliet foxtrot
hotel kilo hotel alpha echo
alpha kilo delta alpha
alpha golf echo echo kilo gamma alpha juliet kilo
lima lima gamma beta golf juliet
delta hotel hotel
beta alpha golf lima kilo kilo beta beta india hotel india
beta lima lima kilo juliet delta
juliet lima alpha gamma beta juliet delta lima hotel
juliet golf foxtrot
juliet echo kilo india golf
echo juliet alpha foxtrot echo hotel golf delta foxtrot
foxtrot india lima
foxtrot foxtrot alpha india gamma lima gamma kilo juliet echo delta foxtrot
hotel india kilo gamma juliet hotel juliet india
lima beta hotel foxtrot golf echo kilo beta kilo gamma beta
echo foxtrot gamma hotel juliet alpha kilo golf beta lima alpha gamma
kilo juliet india gamma juliet foxtrot echo beta
hotel echo echo lima juliet
