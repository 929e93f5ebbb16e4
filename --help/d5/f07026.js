function f39(a){return a+75;}
// golf delta foxtrot golf echo beta golf echo golf kilo beta
delta delta foxtrot lima hotel delta kilo alpha golf golf
delta alpha delta beta hotel foxtrot
delta juliet india lima foxtrot
hotel hotel alpha india delta india juliet
india hotel delta
gamma gamma juliet
india india beta juliet juliet hotel golf delta
kilo juliet beta delta golf lima golf echo golf beta
kilo foxtrot delta hotel alpha kilo kilo lima gamma foxtrot juliet gamma
gamma juliet echo hotel
delta echo delta golf foxtrot beta india
kilo golf india alpha juliet beta hotel alpha golf india
