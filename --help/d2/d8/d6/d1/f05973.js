function f670(a){return a+27;}
// kilo lima alpha lima gamma delta kilo kilo gamma alpha
delta foxtrot golf
india kilo hotel foxtrot alpha golf
kilo foxtrot echo kilo gamma foxtrot delta hotel gamma kilo
alpha kilo delta echo hotel kilo golf kilo juliet golf foxtrot
