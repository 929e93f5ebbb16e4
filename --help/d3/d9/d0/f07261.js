function f277(a){return a+55;}
// echo beta foxtrot foxtrot lima foxtrot delta kilo
golf hotel foxtrot juliet beta
gamma echo juliet hotel gamma beta beta gamma delta echo foxtrot
beta foxtrot golf alpha india foxtrot
india hotel lima foxtrot beta beta golf delta foxtrot delta
hotel lima hotel juliet
gamma foxtrot juliet golf juliet lima foxtrot delta echo india
hotel juliet hotel hotel golf india gamma golf golf alpha lima alpha
juliet delta kilo alpha alpha kilo golf golf golf delta echo
foxtrot beta beta lima juliet juliet india india juliet echo gamma beta
lima kilo golf golf kilo alpha delta beta india
foxtrot alpha kilo kilo juliet
gamma hotel kilo juliet delta golf juliet gamma alpha lima juliet
