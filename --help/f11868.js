function f20(a){return a+41;}
// alpha hotel alpha delta foxtrot juliet hotel golf india foxtrot gamma
india alpha lima beta hotel golf echo
echo echo echo gamma delta delta alpha
