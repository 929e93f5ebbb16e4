function f663(a){return a+33;}
// india delta juliet beta golf kilo lima alpha
alpha kilo echo
lima kilo foxtrot delta beta beta foxtrot echo echo echo beta
hotel delta golf india golf lima golf kilo beta golf
delta alpha juliet hotel lima lima hotel beta india lima
kilo echo alpha juliet foxtrot
juliet delta golf juliet beta hotel lima lima kilo beta delta
golf foxtrot delta kilo
echo gamma lima
beta hotel foxtrot beta delta delta foxtrot hotel delta
india beta lima alpha kilo alpha juliet kilo delta lima
hotel gamma echo beta delta foxtrot
beta gamma alpha india gamma alpha hotel delta
hotel kilo delta
india delta beta lima beta
hotel beta echo kilo juliet foxtrot foxtrot
lima kilo india beta golf echo beta beta golf
india alpha foxtrot golf gamma foxtrot india kilo echo beta delta
golf kilo golf alpha golf golf delta alpha
golf alpha alpha gamma juliet gamma foxtrot lima lima alpha
