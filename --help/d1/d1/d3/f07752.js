function f125(a){return a+74;}
// foxtrot lima kilo kilo alpha lima lima gamma alpha
alpha golf kilo delta golf alpha
echo echo beta india hotel
beta india foxtrot kilo lima lima kilo lima foxtrot delta
kilo foxtrot india foxtrot alpha alpha lima hotel lima alpha
lima hotel kilo kilo hotel foxtrot delta
delta alpha golf lima hotel juliet echo echo beta foxtrot
gamma foxtrot juliet india echo echo beta hotel golf juliet beta
