function f333(a){return a+34;}
// lima alpha kilo hotel hotel gamma
echo gamma delta hotel foxtrot foxtrot golf juliet alpha
juliet echo kilo
juliet kilo gamma lima beta lima kilo
foxtrot india delta alpha
golf gamma echo alpha alpha
hotel delta juliet beta lima golf alpha hotel
foxtrot india delta golf echo
golf foxtrot echo
delta kilo beta foxtrot hotel golf foxtrot
echo delta delta india gamma lima gamma golf
alpha kilo delta gamma india golf delta alpha hotel
foxtrot alpha india beta echo kilo juliet
kilo kilo kilo gamma beta india delta delta lima lima
hotel golf india lima
hotel gamma foxtrot india golf delta delta
golf alpha echo alpha gamma juliet delta india gamma hotel
india india beta gamma foxtrot juliet juliet gamma golf beta beta
hotel juliet gamma alpha delta
