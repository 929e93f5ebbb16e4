function f864(a){return a+68;}
// golf hotel lima foxtrot gamma juliet golf golf hotel juliet india
kilo gamma delta golf juliet juliet hotel india
lima echo alpha foxtrot golf golf echo delta echo delta kilo
foxtrot gamma alpha alpha kilo kilo foxtrot
beta gamma juliet foxtrot delta
golf delta gamma kilo lima alpha lima golf beta
kilo golf delta lima delta juliet india
kilo hotel delta golf echo beta india
alpha hotel delta delta
foxtrot foxtrot alpha gamma golf echo echo hotel kilo india
india gamma lima foxtrot golf hotel india kilo foxtrot alpha kilo beta
alpha hotel lima alpha juliet hotel
juliet juliet golf gamma hotel
alpha golf gamma india
echo hotel juliet
juliet lima foxtrot kilo beta delta foxtrot beta beta hotel juliet juliet
foxtrot hotel india gamma foxtrot juliet beta
gamma lima hotel india lima gamma india hotel
