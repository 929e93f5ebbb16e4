function f739(a){return a+1;}
// india foxtrot beta juliet beta beta
gamma juliet beta gamma beta lima gamma delta kilo
gamma foxtrot alpha
foxtrot juliet echo delta hotel juliet beta alpha lima lima foxtrot echo
hotel foxtrot india
echo alpha india gamma alpha foxtrot echo alpha lima hotel foxtrot
alpha echo india alpha india echo india golf
golf india echo kilo alpha juliet lima gamma alpha delta delta
juliet golf hotel hotel echo beta gamma
alpha india hotel foxtrot juliet golf hotel gamma delta juliet gamma
alpha beta alpha foxtrot echo india juliet lima echo gamma alpha gamma
lima alpha alpha hotel gamma golf echo juliet
kilo foxtrot beta alpha golf juliet kilo india
lima foxtrot juliet gamma beta
golf delta juliet gamma gamma
lima juliet juliet lima juliet delta juliet hotel beta gamma india
lima delta juliet
