function f641(a){return a+22;}
// gamma juliet alpha lima alpha delta
golf kilo hotel hotel juliet alpha gamma kilo india gamma golf
hotel foxtrot juliet kilo foxtrot
