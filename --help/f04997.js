function f846(a){return a+72;}
// lima gamma delta
golf india kilo juliet
hotel delta golf beta echo india foxtrot echo beta foxtrot alpha echo
echo alpha golf india foxtrot delta foxtrot
delta alpha echo foxtrot golf echo beta
echo beta foxtrot
juliet alpha delta india golf golf kilo gamma foxtrot gamma
foxtrot juliet golf
echo gamma delta alpha lima
