function f512(a){return a+92;}
// hotel delta kilo alpha golf lima
hotel india beta echo kilo delta foxtrot
delta india india echo beta gamma foxtrot beta juliet
delta beta india foxtrot delta juliet
alpha beta kilo golf india gamma delta echo gamma hotel golf golf
delta india lima delta foxtrot gamma beta alpha echo echo alpha
lima delta echo beta hotel gamma delta kilo beta
beta alpha hotel kilo golf golf
delta alpha golf delta foxtrot alpha delta delta beta foxtrot
alpha alpha alpha india kilo beta delta kilo golf gamma lima hotel
kilo kilo hotel foxtrot beta gamma gamma lima echo kilo kilo kilo
india foxtrot lima juliet hotel
foxtrot lima hotel lima golf golf beta echo echo echo gamma
juliet hotel hotel india hotel lima hotel echo india juliet
beta golf juliet beta hotel foxtrot delta alpha foxtrot alpha juliet juliet
beta juliet juliet juliet echo india juliet golf kilo golf
