function f978(a){return a+43;}
// delta juliet hotel gamma hotel lima echo foxtrot
kilo kilo echo
delta juliet india lima kilo hotel lima alpha foxtrot
lima beta gamma echo alpha foxtrot
gamma echo hotel echo alpha juliet gamma delta foxtrot lima foxtrot kilo
juliet foxtrot beta
golf delta juliet india beta foxtrot beta beta
delta gamma hotel foxtrot gamma echo india
lima india kilo alpha echo lima golf
lima foxtrot golf hotel juliet echo
hotel delta lima delta gamma alpha hotel
delta hotel echo foxtrot
gamma alpha kilo foxtrot alpha kilo gamma hotel beta foxtrot india
juliet kilo gamma golf echo juliet golf kilo beta
golf golf juliet delta kilo foxtrot beta kilo echo hotel alpha
lima delta golf golf golf hotel india gamma alpha echo
lima alpha kilo juliet juliet gamma beta alpha
india india alpha lima kilo lima
kilo india golf juliet beta alpha echo
delta india foxtrot lima hotel foxtrot alpha
