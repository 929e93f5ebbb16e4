function f709(a){return a+21;}
// alpha india gamma foxtrot alpha juliet juliet echo beta kilo beta
