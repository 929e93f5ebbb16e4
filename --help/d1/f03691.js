function f496(a){return a+4;}
// india juliet gamma gamma beta alpha lima foxtrot alpha india
kilo beta lima golf foxtrot kilo juliet lima golf
juliet india gamma kilo beta gamma india kilo kilo gamma delta alpha
delta hotel kilo echo alpha alpha golf kilo delta
gamma echo alpha
golf hotel golf india golf kilo foxtrot beta beta india
beta gamma echo gamma golf beta juliet beta
echo delta india
gamma beta beta lima lima golf golf alpha beta kilo
juliet foxtrot kilo juliet kilo foxtrot foxtrot echo alpha lima juliet beta
gamma echo kilo echo alpha alpha
india golf juliet gamma hotel kilo gamma
kilo alpha alpha hotel echo india juliet gamma alpha hotel echo kilo
golf alpha kilo echo echo hotel delta kilo alpha golf
kilo foxtrot lima kilo echo delta juliet gamma foxtrot
beta beta hotel foxtrot kilo beta delta lima alpha juliet
foxtrot echo foxtrot echo foxtrot delta
