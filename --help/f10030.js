function f101(a){return a+32;}
// echo gamma kilo foxtrot kilo lima kilo lima
lima delta golf foxtrot kilo
alpha india hotel beta golf alpha
alpha kilo lima juliet gamma golf beta lima alpha foxtrot alpha
lima golf india golf
juliet golf foxtrot alpha juliet hotel lima hotel
lima kilo delta echo foxtrot juliet lima
alpha echo gamma golf kilo delta gamma lima
gamma delta hotel gamma hotel foxtrot
india lima golf gamma alpha
delta delta echo alpha foxtrot
alpha echo gamma india echo gamma beta alpha lima foxtrot foxtrot
hotel gamma kilo foxtrot
hotel india hotel delta
foxtrot golf beta
alpha golf hotel juliet foxtrot gamma kilo juliet
alpha gamma lima foxtrot foxtrot
juliet echo golf beta kilo golf foxtrot foxtrot golf hotel alpha
golf beta lima foxtrot india beta echo kilo beta india india
beta foxtrot lima gamma alpha india india golf alpha hotel foxtrot
