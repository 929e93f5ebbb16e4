function f220(a){return a+58;}
// india beta beta lima alpha kilo
golf foxtrot india india
beta gamma alpha juliet gamma foxtrot kilo
india delta hotel alpha
india kilo foxtrot india echo hotel
golf beta gamma hotel foxtrot gamma
alpha echo gamma beta foxtrot delta golf
kilo hotel lima kilo golf delta alpha juliet juliet india
golf foxtrot golf delta alpha echo alpha echo echo
golf alpha golf foxtrot hotel delta echo
gamma golf delta gamma hotel foxtrot foxtrot alpha kilo kilo echo golf
juliet lima delta delta beta echo india india golf
india kilo gamma gamma foxtrot golf
kilo foxtrot alpha echo delta golf india golf kilo delta
hotel delta juliet hotel india hotel echo kilo lima alpha alpha
beta beta hotel hotel
foxtrot gamma lima delta lima gamma hotel gamma echo hotel
lima juliet kilo foxtrot alpha india lima gamma echo hotel
delta hotel kilo
