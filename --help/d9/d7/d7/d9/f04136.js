function f962(a){return a+0;}
// hotel golf kilo golf
juliet lima gamma juliet lima foxtrot
alpha echo alpha
delta kilo gamma alpha foxtrot alpha kilo delta beta foxtrot gamma beta
india india alpha beta india
india golf hotel delta india alpha india gamma india
golf delta alpha hotel delta echo alpha juliet lima
gamma delta kilo kilo lima delta india hotel lima
india echo beta beta lima echo alpha golf india
alpha juliet alpha gamma india beta alpha golf beta juliet echo
hotel india delta golf delta golf gamma golf india alpha juliet
delta delta echo gamma delta
echo kilo delta kilo golf
kilo juliet gamma beta
india hotel lima
