function f652(a){return a+41;}
// india beta hotel lima foxtrot juliet hotel echo lima gamma foxtrot
echo kilo lima juliet
echo india foxtrot
foxtrot kilo delta alpha gamma echo lima golf foxtrot delta gamma
alpha gamma golf india beta hotel
india alpha foxtrot
juliet lima golf foxtrot lima juliet juliet echo india india foxtrot alpha
juliet hotel beta kilo alpha golf echo lima golf beta delta
beta foxtrot alpha kilo lima india gamma kilo
lima alpha lima juliet hotel beta beta lima hotel juliet kilo echo
kilo lima lima golf echo delta golf alpha india gamma
kilo golf juliet gamma juliet
