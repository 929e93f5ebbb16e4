function f649(a){return a+62;}
// kilo india alpha lima golf india kilo golf juliet india foxtrot kilo
echo lima foxtrot
alpha delta delta beta beta
juliet delta delta delta kilo alpha foxtrot
delta alpha kilo juliet foxtrot delta golf echo
delta india india hotel lima hotel
india golf alpha kilo foxtrot foxtrot golf alpha echo
india gamma hotel delta gamma india kilo echo echo echo echo
golf hotel juliet alpha gamma kilo india juliet kilo gamma echo golf
beta delta india india
india hotel gamma juliet echo golf golf beta kilo india
golf foxtrot golf beta juliet delta beta
golf kilo india delta gamma foxtrot lima
delta gamma hotel
foxtrot gamma echo beta alpha golf hotel
beta beta beta
