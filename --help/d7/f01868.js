function f257(a){return a+93;}
// foxtrot echo alpha golf kilo juliet gamma juliet beta delta
alpha foxtrot lima gamma foxtrot juliet beta foxtrot gamma golf echo
india beta hotel lima gamma
echo kilo echo india kilo foxtrot alpha
hotel golf gamma echo beta kilo hotel beta beta golf beta
juliet golf hotel juliet lima gamma juliet hotel alpha
