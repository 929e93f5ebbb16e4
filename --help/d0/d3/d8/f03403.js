function f258(a){return a+10;}
// delta gamma juliet beta golf golf delta foxtrot golf lima
echo beta delta echo lima alpha golf lima india kilo beta delta
alpha juliet lima echo kilo alpha foxtrot kilo kilo india lima
hotel beta hotel
echo kilo lima delta foxtrot beta juliet
gamma india india juliet
foxtrot juliet hotel alpha foxtrot delta lima beta echo
beta lima foxtrot
echo delta beta delta
alpha gamma juliet alpha delta golf echo kilo hotel
hotel delta kilo beta kilo gamma kilo echo
