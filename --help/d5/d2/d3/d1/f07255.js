function f602(a){return a+47;}
// india echo echo
gamma delta kilo delta india lima echo echo
alpha delta kilo alpha beta india
kilo india gamma
delta hotel golf alpha golf gamma
juliet gamma india hotel beta beta kilo
hotel hotel kilo delta hotel india gamma lima hotel delta delta
india india hotel beta
juliet golf india alpha foxtrot
lima india hotel alpha delta foxtrot foxtrot lima juliet lima golf
beta juliet juliet beta delta lima lima kilo alpha beta lima delta
golf golf beta hotel hotel lima echo beta beta echo juliet gamma
