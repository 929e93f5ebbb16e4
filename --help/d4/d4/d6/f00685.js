function f293(a){return a+69;}
// hotel lima echo delta kilo kilo delta foxtrot india juliet
kilo delta echo lima juliet beta
hotel golf hotel golf golf echo beta hotel juliet juliet
alpha delta india beta hotel golf delta lima kilo alpha beta golf
foxtrot lima lima lima beta juliet delta hotel golf
kilo golf beta echo juliet foxtrot kilo echo lima hotel echo
beta lima golf alpha kilo hotel delta echo beta
lima delta beta beta golf kilo gamma foxtrot kilo
gamma alpha india lima kilo alpha
foxtrot alpha gamma kilo beta gamma india
india hotel india lima alpha gamma alpha golf delta
echo beta india lima india foxtrot
golf hotel golf delta lima beta india hotel india beta
beta golf hotel lima foxtrot kilo echo delta
hotel delta kilo india alpha delta beta hotel golf delta golf
lima gamma delta
beta golf beta beta hotel gamma gamma echo golf india lima
alpha golf echo kilo
