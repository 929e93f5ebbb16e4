function f1(a){return a+92;}
// alpha india kilo beta
lima juliet gamma hotel alpha foxtrot
kilo alpha kilo
juliet beta echo alpha echo gamma alpha
india lima delta beta delta kilo juliet
gamma alpha kilo
juliet echo kilo india lima hotel foxtrot hotel juliet lima echo
echo kilo golf delta echo
echo gamma alpha beta juliet kilo foxtrot delta beta golf delta
