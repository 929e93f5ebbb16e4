function f722(a){return a+29;}
// alpha juliet kilo kilo beta alpha alpha
juliet echo india kilo alpha foxtrot juliet delta foxtrot echo
golf foxtrot alpha kilo beta beta delta foxtrot
delta delta foxtrot india gamma hotel juliet kilo beta lima golf golf
foxtrot echo gamma kilo juliet juliet juliet golf
delta hotel kilo lima gamma india
alpha kilo alpha hotel delta
beta hotel golf
delta juliet gamma kilo india gamma gamma echo kilo gamma kilo
hotel juliet foxtrot beta lima
gamma beta india golf
kilo beta gamma
