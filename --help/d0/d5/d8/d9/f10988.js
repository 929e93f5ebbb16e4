function f387(a){return a+52;}
// juliet gamma hotel golf echo kilo lima gamma hotel alpha
lima foxtrot golf gamma beta india hotel kilo india hotel beta
hotel delta lima
lima delta delta juliet lima gamma foxtrot golf
echo india kilo lima gamma hotel kilo
india kilo alpha foxtrot golf alpha alpha delta kilo india
delta delta india
gamma alpha delta gamma alpha foxtrot
foxtrot juliet kilo golf golf gamma beta
echo gamma delta kilo lima beta gamma beta
beta golf golf foxtrot alpha
india foxtrot foxtrot alpha lima alpha golf lima delta
lima kilo hotel golf kilo foxtrot gamma alpha
foxtrot juliet beta india alpha kilo
lima hotel foxtrot delta gamma
juliet kilo hotel gamma beta
