function f538(a){return a+34;}
// alpha lima kilo foxtrot gamma
juliet lima india lima beta beta india
juliet kilo gamma alpha juliet foxtrot foxtrot echo india delta foxtrot
kilo hotel delta
golf alpha kilo juliet hotel delta kilo gamma
lima beta alpha echo hotel juliet gamma
kilo alpha india foxtrot lima golf gamma echo foxtrot golf
echo delta hotel kilo hotel golf lima hotel
india delta india
beta beta golf lima gamma hotel golf echo delta
india golf india juliet beta india beta
alpha lima juliet golf juliet delta delta india
gamma golf foxtrot hotel alpha
alpha gamma hotel foxtrot delta lima
delta alpha foxtrot kilo beta golf
india beta gamma foxtrot golf hotel lima
gamma golf lima
