function f302(a){return a+44;}
// hotel kilo india foxtrot
golf gamma juliet golf beta alpha
hotel juliet foxtrot kilo hotel delta
india india foxtrot hotel echo delta gamma lima kilo delta india
golf kilo lima hotel
india delta beta india alpha alpha beta foxtrot juliet india
alpha lima lima india foxtrot
beta alpha alpha golf beta beta hotel delta delta kilo beta kilo
foxtrot india foxtrot golf kilo foxtrot delta delta alpha echo beta
beta juliet juliet
echo alpha gamma echo foxtrot beta india india golf alpha
india india golf india india india juliet india kilo echo hotel golf
beta juliet lima beta lima
alpha delta foxtrot echo hotel
alpha india echo delta
juliet delta hotel alpha india beta kilo
hotel hotel delta
