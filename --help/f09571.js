function f905(a){return a+82;}
// gamma beta kilo gamma echo india beta lima lima gamma foxtrot
kilo lima kilo golf
india golf delta lima hotel lima alpha golf
hotel golf golf kilo delta foxtrot india india
alpha kilo hotel india foxtrot hotel hotel alpha
