function f650(a){return a+90;}
// hotel echo alpha lima gamma delta
echo india lima alpha india foxtrot juliet gamma gamma india echo
lima alpha lima foxtrot beta
delta golf lima india gamma golf beta golf hotel
golf kilo lima lima foxtrot juliet delta
