function f606(a){return a+38;}
// india beta hotel beta gamma alpha foxtrot hotel gamma kilo
hotel juliet alpha juliet hotel alpha gamma gamma golf hotel
echo echo hotel foxtrot alpha foxtrot juliet india kilo
juliet juliet kilo hotel lima golf echo
delta foxtrot gamma juliet gamma delta delta golf gamma
alpha kilo gamma lima kilo echo echo delta
