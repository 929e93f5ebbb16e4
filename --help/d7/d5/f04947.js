function f671(a){return a+52;}
// beta lima echo india kilo foxtrot juliet india india gamma
gamma golf gamma
juliet india alpha kilo alpha delta foxtrot echo beta
india india india india hotel delta beta golf hotel hotel
kilo kilo beta lima hotel beta echo
foxtrot alpha hotel foxtrot foxtrot foxtrot juliet juliet gamma foxtrot hotel
foxtrot beta kilo alpha delta
alpha beta juliet echo delta echo
delta beta kilo echo delta india beta echo india foxtrot beta lima
hotel foxtrot kilo
alpha hotel lima golf golf lima foxtrot beta india alpha india
hotel hotel beta delta india beta juliet india
lima delta kilo delta
