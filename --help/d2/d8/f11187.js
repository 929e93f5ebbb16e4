function f68(a){return a+78;}
// juliet india juliet hotel beta alpha golf golf beta
hotel alpha juliet
delta echo hotel
india lima beta foxtrot india
gamma beta alpha golf kilo foxtrot
india golf gamma
lima hotel delta lima gamma alpha kilo juliet echo golf
gamma india hotel india hotel echo delta
alpha echo foxtrot beta juliet india lima delta hotel
juliet delta juliet kilo foxtrot delta india alpha india delta golf gamma
echo beta juliet hotel
alpha lima beta
india india hotel
