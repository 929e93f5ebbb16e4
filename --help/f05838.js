function f175(a){return a+84;}
// juliet hotel kilo golf
kilo juliet foxtrot foxtrot beta
delta beta kilo gamma hotel alpha alpha foxtrot
gamma beta beta golf kilo echo foxtrot alpha
juliet foxtrot gamma golf hotel gamma india lima foxtrot delta golf kilo
hotel golf hotel lima echo india india beta beta
india india kilo beta hotel hotel india
india gamma delta
kilo juliet lima
kilo foxtrot india golf kilo india alpha echo
gamma hotel foxtrot kilo gamma gamma gamma golf beta kilo
alpha lima juliet
delta alpha lima golf alpha
hotel delta echo alpha foxtrot kilo delta echo foxtrot hotel echo foxtrot
alpha kilo gamma kilo beta echo delta delta alpha lima alpha
